pragma ComponentBehavior: Bound

import QtQuick

/// A row of dots that turn into stars as they are earned. A long lesson has smaller ones, to keep within `room`.
Row {
    id: stars

    property int count
    property int earned
    property real room: 540
    readonly property real cell: Math.min(32, (room + spacing) / Math.max(count, 1) - spacing)
    readonly property Look look: Look {}

    spacing: 4

    Repeater {
        model: stars.count

        Item {
            id: place

            required property int index

            width: stars.cell
            height: stars.cell

            Rectangle {
                anchors.centerIn: parent
                width: stars.cell * 0.56
                height: width
                radius: width / 2
                color: stars.look.sand
                visible: !star.visible
            }
            Picture {
                id: star
                size: stars.cell
                source: "picture/star.svg"
                visible: place.index < stars.earned
                // Never near 0: Qt's software renderer can crash on a picture scaled to almost nothing.
                scale: visible ? 1 : 0.3

                Behavior on scale { NumberAnimation { duration: 400; easing.type: Easing.OutBack } }
            }
        }
    }
}
