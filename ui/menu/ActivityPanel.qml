pragma ComponentBehavior: Bound
import QtQuick
import Phonics.Menu
import Phonics.Platform
import Phonics.Records
import Phonics.Theme

// A module's pop-up. Closed, on frame 1, it holds nothing; open, its lesson items stand in two rows.
Clip {
    id: panel

    required property var module
    required property var section

    name: module.panel
    totalFrames: 2

    Frame {
        on: [2]

        Item {
            id: sheet

            readonly property var items: MenuContent.items(panel.module.code)
            readonly property int columns: Math.ceil(items.length / 2)
            readonly property real pitch: Math.min(180, 668 / columns)
            readonly property string designation: "M" + panel.module.number
            readonly property bool joinedHeading: panel.module.panelType === "gold1LevelMCcopy_177"

            Card { width: 696; height: 434 }

            Caption {
                x: 14; y: -16; width: 90; height: 132
                size: 80.157
                text: panel.module.letter
                color: Theme.tintInks[(panel.module.number - 1) % 5]
            }
            Picture { x: 24; y: 16; size: 70; name: panel.module.letter ? "" : panel.module.picture }
            Row {
                x: 112; y: 22
                spacing: 20

                LevelHeading {
                    y: 3
                    size: 32.316
                    section: panel.section
                    levelText: panel.section.levelWord + (sheet.joinedHeading ? " " + sheet.designation : "")
                }
                Caption { size: 35; text: sheet.designation; visible: !sheet.joinedHeading }
            }
            CloseButton { name: "Exit"; x: 624; y: 18; size: 54; touchMargin: 10 }

            Repeater {
                model: sheet.items

                Item {
                    id: place

                    required property var modelData
                    required property int index

                    x: 354 + (index % sheet.columns - sheet.columns / 2) * sheet.pitch
                    y: 108 + Math.floor(index / sheet.columns) * 158

                    Tile {
                        id: tile

                        name: place.modelData.button
                        label: place.modelData.caption
                        width: sheet.pitch - 12; height: 142

                        Picture {
                            x: (tile.width - size) / 2; y: 56 - size / 2
                            size: Math.min(74, tile.width - 22)
                            name: place.modelData.picture
                        }
                        Caption { x: 4; y: 98; width: tile.width - 8; height: 34; size: sheet.columns > 5 ? 14 : 19; text: tile.label }
                    }
                    LessonLight { name: place.modelData.lightId; x: tile.width - 21; y: -7 }
                }
            }
        }
    }
}
