pragma ComponentBehavior: Bound
import QtQuick
import Phonics.Platform
import Phonics.Records
import Phonics.Theme

// An empty ring, or a green disc with a tick. Unless it can be switched, a tap goes to the tile beneath it.
LessonLightBase {
    id: light

    width: 26
    height: 26
    totalFrames: 2
    solid: switchable
    touchMargin: 9
    scale: pressed ? 1.25 : 1
    Accessible.role: switchable ? Accessible.CheckBox : Accessible.Indicator
    Accessible.name: "Done"
    Accessible.checked: done
    Accessible.onPressAction: activate()

    Clip { name: "btnCancel" }
    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: light.done ? Theme.green : Theme.white
        border.width: 2
        border.color: light.done ? Theme.white : Theme.outline
    }
    Frame {
        on: [2]

        Glyph {
            x: 6; y: 6
            kind: "check"
            size: 14
            color: Theme.white
        }
    }
}
