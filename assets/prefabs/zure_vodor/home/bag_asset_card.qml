import QtQuick
import BagOpen

BagFace { showsLevel: false }
