pragma ComponentBehavior: Bound

import QtQuick

/// A row of dots that turn into stars as they are earned.
Row {
    id: stars

    property int count
    property int earned
    readonly property Look look: Look {}

    spacing: 4

    Repeater {
        model: stars.count

        Item {
            id: place

            required property int index

            width: 32
            height: 32

            Rectangle { x: 7; y: 8; width: 18; height: 18; radius: 9; color: stars.look.sand; visible: !star.visible }
            Picture {
                id: star
                size: 32
                source: "picture/star.svg"
                visible: place.index < stars.earned
                // Never near 0: Qt's software renderer can crash on a picture scaled to almost nothing.
                scale: visible ? 1 : 0.3

                Behavior on scale { NumberAnimation { duration: 400; easing.type: Easing.OutBack } }
            }
        }
    }
}
