import QtQuick
import Phonics.Platform
import Phonics.Theme

// One place of the ranking. An empty one is only a faint stripe.
Rectangle {
    id: row

    required property int index
    readonly property bool filled: person.text !== ""

    width: 640
    height: 32
    radius: 10
    color: filled && index < 3 ? Theme.chosen : Theme.white

    Caption {
        x: 6; width: 32; height: 32
        text: row.index + 1
        color: row.filled ? Theme.ink : Theme.quietInk
        font.bold: row.filled
    }
    Picture {
        x: 46; y: 3
        visible: row.filled
        name: "owl"
        size: 26
    }
    Bitmap {
        name: "bgbg" + row.index
        x: 44; y: 1; width: 30; height: 30
        opacity: 0
    }
    Label {
        id: person

        name: "text_" + row.index
        x: 88; width: 292; height: 32
        horizontalAlignment: Text.AlignLeft
    }
    Label { name: "time_" + row.index; x: 384; width: 120; height: 32 }
    Label { name: "dtime_" + row.index; x: 508; width: 124; height: 32 }
}
