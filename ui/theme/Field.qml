import QtQuick
import Phonics.Platform

// A text field to type into. Code writes its placeholder as its text; while that shows, it is quiet and readable.
TextField {
    id: field

    property bool secret: false
    property bool flagged: false
    property alias inputMethodHints: input.inputMethodHints
    property alias wrapMode: input.wrapMode
    readonly property bool showsPlaceholder: text === placeholder && !input.focus

    width: 300
    height: 44
    editor: input

    Rectangle {
        anchors.fill: parent
        radius: 14
        color: Theme.white
        border.width: input.activeFocus ? 3 : 2
        border.color: input.activeFocus ? Theme.blue : field.flagged ? Theme.errorInk : Theme.outline
    }
    Item {
        anchors { fill: parent; margins: 4; leftMargin: 13; rightMargin: 13 }
        clip: true

        TextInput {
            id: input

            anchors { fill: parent; leftMargin: 1; rightMargin: 1 }
            topPadding: wrapMode === TextInput.NoWrap ? 0 : 2
            text: field.text
            color: field.showsPlaceholder ? Theme.quietInk : Theme.ink
            font.family: Theme.family
            font.pixelSize: 18
            echoMode: field.secret && !field.showsPlaceholder ? TextInput.Password : TextInput.Normal
            passwordCharacter: "•"
            verticalAlignment: wrapMode === TextInput.NoWrap ? TextInput.AlignVCenter : TextInput.AlignTop
            selectionColor: Theme.blue
            Accessible.role: Accessible.EditableText
            Accessible.name: field.placeholder
            Accessible.passwordEdit: field.secret
            onTextEdited: field.edit(text)
            onAccepted: field.submit()
        }
    }
}
