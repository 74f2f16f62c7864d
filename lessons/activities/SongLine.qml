pragma ComponentBehavior: Bound

import QtQuick

/// A line of a song, in which one word may be lit.
Item {
    id: line

    property var words: []
    /// Whether it is the line to follow now.
    property bool current
    /// The start of the word to light.
    property int litStart: -1
    readonly property Look look: Look {}

    Row {
        anchors.centerIn: parent
        scale: Math.min(line.current ? 1 : 0.84, (line.width - 24) / Math.max(width, 1))

        Behavior on scale { NumberAnimation { duration: 150 } }

        Repeater {
            model: line.words

            Rectangle {
                id: plate

                required property var modelData
                readonly property bool lit: modelData.start === line.litStart

                width: label.implicitWidth + 14
                height: line.height - 4
                radius: 12
                color: lit ? line.look.sun : "transparent"
                border.width: lit ? 3 : 0
                border.color: line.look.blue

                Label {
                    id: label
                    anchors.centerIn: parent
                    size: 33
                    color: line.current ? line.look.ink : line.look.quiet
                    marked: plate.modelData.text
                }
            }
        }
    }
}
