import QtQuick
import Phonics.Platform
import Phonics.Theme

// The user's points, after a star.
TextField {
    id: balance

    width: 62
    height: 30
    solid: false
    Accessible.role: Accessible.StaticText
    Accessible.name: text + " points"

    Picture { name: "star"; x: 1; y: 5; size: 19 }
    Caption {
        anchors { fill: parent; leftMargin: 21 }
        size: 19
        text: balance.text
        horizontalAlignment: Text.AlignRight
    }
}
