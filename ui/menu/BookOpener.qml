import QtQuick
import Phonics.Records
import Phonics.Theme

// A book's cover, and its module light. Its picture is drawn only while its section is in view.
Item {
    id: opener

    required property var modelData
    property int tint: 0

    Tile {
        name: opener.modelData.opener
        label: opener.modelData.title
        width: 208; height: 196
        radius: 16
        color: Theme.tints[opener.tint]

        Rectangle { width: 32; height: 196; radius: 16; color: Theme.tintInks[opener.tint] }
        Rectangle { x: 16; width: 16; height: 196; color: Theme.tintInks[opener.tint] }
        Caption { y: 8; width: 32; size: 20; text: opener.modelData.number; color: Theme.white }
        Picture { x: 72; y: 14; size: 96; name: visible ? opener.modelData.picture : "" }
        Caption { x: 38; y: 108; width: 164; height: 84; size: 19; text: opener.modelData.title }
    }
    LessonLight { name: opener.modelData.lightId; x: 187; y: -8 }
}
