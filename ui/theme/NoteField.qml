import QtQuick
import Phonics.Platform

// A text field of several lines, where Enter starts a new one. Code writes its placeholder as its text, as in a
// Field.
TextField {
    id: field

    readonly property bool showsPlaceholder: text === placeholder && !note.focus

    width: 300
    height: 96
    editor: note

    FieldGround { focused: note.activeFocus }
    Item {
        anchors { fill: parent; margins: 6; leftMargin: 13; rightMargin: 13 }
        clip: true

        TextEdit {
            id: note

            width: parent.width
            height: Math.max(parent.height, contentHeight)
            // The line being typed stays in view.
            y: Math.min(0, parent.height - cursorRectangle.y - cursorRectangle.height)
            text: field.text
            color: field.showsPlaceholder ? Theme.quietInk : Theme.ink
            font.family: Theme.family
            font.pixelSize: 18
            wrapMode: TextEdit.Wrap
            selectionColor: Theme.blue
            Accessible.role: Accessible.EditableText
            Accessible.name: field.placeholder
            Accessible.multiLine: true
            onTextChanged: {
                if (text !== field.text)
                    field.edit(text)
            }
        }
    }
}
