pragma ComponentBehavior: Bound
import QtQuick
import Phonics.Browse
import Phonics.Theme

// A course's heading, its carousel, and beneath that a hand that shows how to turn it.
CourseShelfBase {
    id: shelf

    readonly property color ink: Theme.levels[grade - 1] ?? Theme.ink
    readonly property real middle: carousel.x + 442 * carousel.scale

    Caption {
        x: shelf.middle - width / 2; y: 8; width: 400; height: 48
        size: 28
        color: shelf.ink
        text: shelf.title + " Books"
    }

    BookListView {
        id: carousel

        name: "carousel"
        x: shelf.besideUserCard ? 108 : 116
        y: shelf.besideUserCard ? 106 : 72
        width: 890
        height: (496 - y) / scale
        scale: shelf.besideUserCard ? 0.78 : 1
        transformOrigin: Item.TopLeft
    }

    Item {
        x: shelf.middle
        y: carousel.y + 346 * carousel.scale
        visible: carousel.bookCount > 0

        Row {
            anchors.horizontalCenter: parent.left
            spacing: 8

            Repeater {
                model: carousel.bookCount

                Rectangle {
                    required property int index

                    width: index === carousel.middleBook ? 30 : 10
                    height: 10
                    radius: 5
                    color: index === carousel.middleBook ? shelf.ink : Theme.outline
                }
            }
        }
        Rectangle { x: -78; y: 34; width: 156; height: 4; radius: 2; color: Theme.quietInk }
        Glyph { kind: "left"; x: -85; y: 26; size: 20; color: Theme.quietInk }
        Glyph { kind: "right"; x: 65; y: 26; size: 20; color: Theme.quietInk }
        Picture { name: "backhand-index-pointing-up"; x: -26; y: 22; size: 56 }
    }
}
