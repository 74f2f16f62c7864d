pragma ComponentBehavior: Bound

import QtQuick

/// The cheerful end of a lesson: stars fly out around the owl.
Rectangle {
    id: finale

    readonly property Look look: Look {}
    property real burst

    signal again

    color: look.cream

    NumberAnimation on burst { from: 0; to: 1; duration: 900; easing.type: Easing.OutBack }

    Rectangle { x: 248; y: 110; width: 240; height: 240; radius: 120; color: finale.look.sun }
    Repeater {
        model: 7

        Picture {
            required property int index
            readonly property real angle: (index - 3) * Math.PI / 5.6

            x: 368 + Math.sin(angle) * 215 * finale.burst - size / 2
            y: 235 - Math.cos(angle) * 170 * finale.burst - size / 2
            size: index % 2 ? 64 : 46
            rotation: (index - 3) * 12 * finale.burst
            source: "picture/star.svg"
        }
    }
    Picture { x: 278; y: 140; size: 180; source: "picture/owl.svg" }
    Label { y: 356; width: parent.width; height: 76; size: 56; marked: "Well done!" }
    RoundButton {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 446
        width: 80
        name: "Play again"
        picture: "picture/icon-again.svg"
        color: finale.look.blue
        onTapped: finale.again()
    }
}
