import QtQuick
import Phonics.Theme

// Three toy blocks, each with a letter and its picture.
Row {
    spacing: 24

    Repeater {
        model: [["a", "red-apple", -6], ["b", "bear", 3], ["c", "cat", 7]]

        Surface {
            id: block

            required property var modelData
            required property int index

            width: 126; height: 112
            rotation: modelData[2]
            color: Theme.tints[index]

            Caption { x: 6; width: 52; height: 108; size: 64; text: block.modelData[0]; color: Theme.tintInks[block.index] }
            Picture { x: 58; y: 30; size: 58; name: block.modelData[1] }
        }
    }
}
