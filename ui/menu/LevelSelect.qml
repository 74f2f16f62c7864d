pragma ComponentBehavior: Bound
import QtQuick
import Phonics.Menu
import Phonics.Platform
import Phonics.Theme

LevelSelectBase {
    id: select

    // The index of the section in view.
    property int shown: 0
    readonly property var section: MenuContent.sections[shown]

    component Handle: Tile {
        id: handle

        required property var section
        property string arrow

        width: 160; height: 44
        radius: 22
        touchMargin: 10
        color: Theme.levels[section.level]

        Caption { x: 16; width: 108; height: 44; text: handle.section.caption; color: Theme.white }
        Glyph { x: 128; y: 15; size: 15; kind: handle.arrow; color: Theme.white }
    }

    totalFrames: 2

    Frame {
        on: [1]
        Handle { name: "ButOpen"; label: "Choose a level"; section: select.section; arrow: "down" }
    }
    Frame {
        on: [2]

        Item {
            Rectangle { x: -7; y: 49; width: 426; height: 326; radius: 29; color: Theme.levels[select.section.level] }
            Card { x: -4; y: 52; width: 420; height: 317 }
            Handle { name: "ButClose"; label: "Close the levels"; section: select.section; arrow: "up" }

            Repeater {
                model: MenuContent.sections

                Tile {
                    id: choice

                    required property var modelData
                    required property int index

                    name: "but_" + modelData.id
                    label: modelData.caption
                    x: 12 + index % 2 * 200
                    y: 68 + modelData.level * 78
                    width: 188; height: 66
                    color: index === select.shown ? Theme.chosen : Theme.white

                    Picture { x: 8; y: 11; size: 44; name: choice.modelData.medal }
                    Caption {
                        x: 56; height: 66
                        size: 21
                        text: choice.label
                        color: Theme.levels[choice.modelData.level]
                    }
                    Glyph { x: 162; y: 25; size: 16; kind: "check"; visible: choice.index === select.shown }
                }
            }
            Button { name: "but_quit"; label: "Quit"; x: 280; y: 308; width: 120; color: Theme.red }
        }
    }
}
