import QtQuick

// A rounded ground that stands a little proud of what is behind it, and sinks when it is pressed.
Item {
    id: surface

    default property alias content: face.data
    property color color: Theme.white
    property real radius: 18
    property bool sunken: false

    Rectangle {
        y: 3
        width: surface.width
        height: surface.height
        radius: surface.radius
        color: Theme.shadow
    }
    Rectangle {
        id: face

        y: surface.sunken ? 3 : 0
        width: surface.width
        height: surface.height
        radius: surface.radius
        color: surface.sunken ? Qt.darker(surface.color, 1.12) : surface.color
    }
}
