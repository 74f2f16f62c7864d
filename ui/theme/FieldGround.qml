import QtQuick

// The white ground of a text field: blue while it is typed into, red while it is flagged.
Rectangle {
    property bool focused: false
    property bool flagged: false

    anchors.fill: parent
    radius: 14
    color: Theme.white
    border.width: focused ? 3 : 2
    border.color: focused ? Theme.blue : flagged ? Theme.errorInk : Theme.outline
}
