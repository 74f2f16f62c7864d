pragma ComponentBehavior: Bound
import QtQuick
import Phonics.Account
import Phonics.Platform
import Phonics.Theme

// Frame 1 closed, 2 open. The open list lies over the control, so that it has room on a low screen.
DropDownListBase {
    id: list

    property string prompt
    readonly property int shown: Math.min(labels.length, pageSize)

    width: 500
    height: 60
    totalFrames: 2
    pageSize: 5

    component Line: Caption {
        anchors { fill: parent; leftMargin: 20; rightMargin: 56 }
        horizontalAlignment: Text.AlignLeft
        size: 30
        font.bold: false
    }

    Tile {
        id: opener

        name: "opener"
        anchors.fill: parent
        label: list.labels[list.selectedIndex] ?? list.prompt

        Line { text: opener.label; color: list.selectedIndex < 0 ? Theme.quietInk : Theme.ink }
        Glyph { kind: "down"; x: 458; y: 19 }
    }

    Frame {
        on: [2]

        Item {
            y: (list.height - height) / 2
            height: list.shown * list.height

            Clip { name: "outside"; x: -1024; y: -552; width: 3 * 1024; height: 3 * 552 }
            Rectangle {
                x: -4; y: -4; width: list.width + 8; height: parent.height + 8
                radius: 22
                border { width: 2; color: Theme.outline }
                color: Theme.white
            }
            Repeater {
                model: list.shown

                Clip {
                    id: row

                    required property int index
                    readonly property bool picked: list.firstShown + index === list.selectedIndex
                    readonly property string label: list.labels[list.firstShown + index] ?? ""

                    name: "row" + index
                    y: index * list.height; width: list.width; height: list.height
                    Accessible.role: Accessible.ListItem
                    Accessible.name: label
                    Accessible.onPressAction: activate()

                    Rectangle { anchors.fill: parent; radius: 18; color: Theme.chosen; visible: row.picked || row.pressed }
                    Line { text: row.label }
                    Glyph { kind: "check"; x: 458; y: 19; visible: row.picked }
                }
            }
            RoundButton {
                name: "earlier"
                x: list.width + 6
                label: "Earlier classes"
                glyph: "up"
                visible: list.firstShown > 0
            }
            RoundButton {
                name: "later"
                x: list.width + 6; y: parent.height - height
                label: "More classes"
                glyph: "down"
                visible: list.firstShown + list.shown < list.labels.length
            }
        }
    }
}
