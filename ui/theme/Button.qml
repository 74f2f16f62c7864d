import QtQuick

// A pill with a caption, its `label`.
Tile {
    id: button

    property alias ink: caption.color
    property alias size: caption.size

    width: 160
    height: 44
    radius: height / 2
    color: Theme.blue

    Caption {
        id: caption

        anchors { fill: parent; leftMargin: 12; rightMargin: 12 }
        text: button.label
        color: Theme.white
    }
}
