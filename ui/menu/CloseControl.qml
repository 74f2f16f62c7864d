import QtQuick
import Phonics.Menu
import Phonics.Theme

// In view it stands at (-183, -329). It dims the screen around the movie without taking its taps.
CloseControlBase {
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
