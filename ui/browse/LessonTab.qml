pragma ComponentBehavior: Bound
import QtQuick
import Phonics.Browse
import Phonics.Platform
import Phonics.Theme

// Frame 1 is closed, 2 open and 3 unavailable.
LessonTabBase {
    id: tab

    required property real topLimit
    readonly property bool open: currentFrame === 2
    readonly property bool available: currentFrame !== 3
    readonly property var look: ({
        INTRO: { picture: "light-bulb", tint: 3 },
        LESSON: { picture: "open-book", tint: 2 },
        TEST: { picture: "trophy", tint: 4 }
    })[name]
    readonly property color ground: available ? Theme.tints[look.tint] : Theme.unavailable
    readonly property color ink: available ? Theme.tintInks[look.tint] : Theme.quietInk

    totalFrames: 3

    Tile {
        name: "clickarea"
        label: tab.name
        x: 116; width: 260; height: 78; radius: 24
        color: tab.open ? tab.ink : tab.available ? Theme.white : tab.ground

        Rectangle {
            x: 8; y: 8; width: 62; height: 62; radius: 18
            color: tab.ground

            Picture { name: tab.look.picture; anchors.centerIn: parent; size: 46; opacity: tab.available ? 1 : 0.3 }
        }
        Caption {
            x: 86; width: 126; height: 78
            size: 27
            text: tab.name
            color: tab.open ? Theme.white : tab.ink
            horizontalAlignment: Text.AlignLeft
        }
        Glyph {
            x: 218; y: 27; size: 24
            kind: tab.open ? "down" : tab.available ? "right" : "minus"
            color: tab.open ? Theme.white : tab.ink
        }
    }

    Frame {
        on: [2]

        Item {
            // The three tabs' windows differ by a few units; their trays lie at one place of the screen.
            Rectangle {
                id: tray

                x: 408; y: 274 - tab.y; width: 584; height: 226; radius: 20
                color: tab.ground
                border { width: 3; color: tab.ink }
            }
            Item {
                x: tray.x + 12; y: tray.y + 3; width: 476; height: tray.height - 6
                clip: true

                // Within this, y is that of the tab.
                Item {
                    y: -parent.y

                    Dragbg {
                        name: "dgbg"
                        y: tab.topLimit

                        Item {}
                    }
                }
            }
            ScrollArrow { name: "pp"; label: "Up"; glyph: "up"; ink: tab.ink; x: 904; y: tray.y + 22 }
            ScrollArrow { name: "nn"; label: "Down"; glyph: "down"; ink: tab.ink; x: 904; y: tray.y + 130 }
        }
    }
}
