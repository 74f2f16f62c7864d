import QtQuick
import Phonics.Platform

// A text field to type into. Code writes its placeholder as its text; while that shows, it is quiet and readable.
TextField {
    id: field

    property bool secret: false
    property bool flagged: false
    property alias inputMethodHints: input.inputMethodHints
    readonly property bool showsPlaceholder: text === placeholder && !input.focus

    width: 300
    height: 44
    editor: input

    FieldGround { focused: input.activeFocus; flagged: field.flagged }
    Item {
        anchors { fill: parent; margins: 4; leftMargin: 13; rightMargin: 13 }
        clip: true

        TextInput {
            id: input

            anchors { fill: parent; leftMargin: 1; rightMargin: 1 }
            text: field.text
            color: field.showsPlaceholder ? Theme.quietInk : Theme.ink
            font.family: Theme.family
            font.pixelSize: 18
            echoMode: field.secret && !field.showsPlaceholder ? TextInput.Password : TextInput.Normal
            passwordCharacter: "•"
            verticalAlignment: TextInput.AlignVCenter
            selectionColor: Theme.blue
            Accessible.role: Accessible.EditableText
            Accessible.name: field.placeholder
            Accessible.passwordEdit: field.secret
            onTextEdited: field.edit(text)
            onAccepted: field.submit()
        }
    }
}
