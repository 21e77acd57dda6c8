import QtQuick3D
import World

// The plain cloth that AvtarGetter dresses an avatar in.
Node {
    readonly property Material material: Surface { shading: "sunlit"; color: "#ff7a17" }
}
