import QtQuick
import Phonics.Browse
import Phonics.Theme

PackageButtonBase {
    id: button

    width: 824
    height: 80
    Accessible.role: Accessible.Button
    Accessible.name: caption.text
    Accessible.onPressAction: activate()

    Surface {
        anchors { fill: parent; topMargin: 10; bottomMargin: 4 }
        radius: height / 2
        color: Theme.blue
        sunken: button.pressed

        Rectangle {
            x: 6; y: 6; width: 54; height: 54; radius: 27
            color: Theme.white

            Picture { name: "books"; anchors.centerIn: parent; size: 38 }
        }
        Label {
            id: caption

            name: "packagename"
            anchors { fill: parent; leftMargin: 70; rightMargin: 70 }
            size: 32
            color: Theme.white
        }
        Glyph { kind: "right"; x: parent.width - 52; y: 18; size: 30; color: Theme.white }
    }
}
