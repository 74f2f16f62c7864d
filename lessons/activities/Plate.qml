import QtQuick

/// The raised, rounded ground of cards and buttons.
Rectangle {
    readonly property Look look: Look {}

    anchors.fill: parent
    radius: 20

    Rectangle {
        y: 4
        z: -1
        width: parent.width
        height: parent.height
        radius: parent.radius
        color: parent.look.sand
    }
}
