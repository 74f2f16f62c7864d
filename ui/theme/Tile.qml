import QtQuick
import Phonics.Platform

// The base of all buttons: it takes taps, answers a press and has an accessible name. Its content sinks with it.
Clip {
    id: tile

    default property alias content: surface.content
    property string label
    property alias color: surface.color
    property alias radius: surface.radius

    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.onPressAction: activate()

    Surface {
        id: surface

        anchors.fill: parent
        sunken: tile.pressed
    }
}
