import QtQuick
import Phonics.Theme

// An entry for a BookBtnBottomList.
Tile {
    label: caption.text
    width: 120
    height: 44

    Label { id: caption; name: "txt"; anchors.fill: parent }
}
