pragma ComponentBehavior: Bound
import QtQuick
import Phonics.Menu
import Phonics.Theme

// One section of the lesson menu: its heading, then an opener, a light and a panel for each module.
Item {
    id: page

    required property var section
    readonly property var modules: MenuContent.modules(section.id)
    readonly property bool ofLetters: modules[0].letter !== ""

    LevelHeading { x: 506 - width / 2; y: 6; section: page.section }

    // A row for each letter group.
    Repeater {
        model: page.ofLetters ? page.modules : []

        LetterOpener {
            required property int index

            x: 116 + (index - 5 * (modelData.number - 1)) * 114
            y: 72 + (modelData.number - 1) * 85
        }
    }

    // Five books in two rows, with the level's medal in the place left over.
    Repeater {
        model: page.ofLetters ? [] : page.modules

        BookOpener {
            required property int index

            x: 122 + index % 3 * 230
            y: 74 + Math.floor(index / 3) * 212
            tint: index
        }
    }
    Item {
        x: 686; y: 310
        visible: !page.ofLetters

        Picture { x: -52; size: 104; name: visible ? page.section.medal : "" }
        LevelHeading { x: -width / 2; y: 104; section: page.section; size: 22 }
    }

    Repeater {
        model: page.modules

        ActivityPanel {
            required property var modelData

            x: 110; y: 60
            module: modelData
            section: page.section
        }
    }
}
