import QtQuick
import Phonics.Records
import Phonics.Theme

// A letter with its key picture, and its module light.
Item {
    id: opener

    required property var modelData

    Tile {
        name: opener.modelData.opener
        label: "Letter " + opener.modelData.letter
        width: 104; height: 74
        radius: 14
        color: Theme.tints[opener.modelData.number - 1]

        Caption {
            x: 5; width: 46; height: 74
            size: 42
            text: opener.modelData.letter
            color: Theme.tintInks[opener.modelData.number - 1]
        }
        Picture { x: 51; y: 18; size: 46; name: opener.modelData.picture }
    }
    LessonLight { name: opener.modelData.lightId; x: 84; y: -8 }
}
