import QtQuick
import Phonics.Records
import Phonics.Theme

// It shows only once it has a text, and has an arrow only where a tap leads to another class.
ClassChooserBase {
    id: chooser

    totalFrames: 2
    visible: classname.text !== ""

    Tile {
        id: pill

        name: "standing_button"
        label: chooser.hasChoice ? "Next class" : classname.text
        width: 200
        height: 44
        radius: 22

        Glyph {
            x: 171; y: 15
            visible: chooser.hasChoice
            kind: "right"
            size: 14
        }
    }
    Label {
        id: classname

        name: "classname"
        x: 14
        y: pill.pressed ? 3 : 0
        width: chooser.hasChoice ? 152 : 172
        height: 44
    }
}
