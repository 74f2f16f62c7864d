import QtQuick
import Phonics.Menu
import Phonics.Platform
import Phonics.Theme

// In view it stands at (-183, -329). It dims the screen around the movie without taking its taps, and on a
// screen of another shape the bars beside the stage as well.
CloseControlBase {
    id: control

    Rectangle {
        parent: Stage.parent
        anchors.fill: parent
        z: -1
        color: Theme.dimmer
        visible: control.visible && control.inView
    }
    Rectangle {
        x: 183; y: 329; width: 1024; height: 552
        color: Theme.dimmer

        CloseButton {
            name: "close_btn"
            label: "Close the lesson"
            x: 926; y: 12
            size: 68
            touchMargin: 14
        }
    }
}
