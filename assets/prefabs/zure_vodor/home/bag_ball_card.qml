import QtQuick
import BagOpen

BagFace { showsLevel: true }
