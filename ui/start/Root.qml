import QtQuick
import Phonics.Menu
import Phonics.Platform
import Phonics.Start
import Phonics.Theme

// The four states: 1 start screen, 2 package chooser, 3 main screen, 4 syllabus lesson list.
DorvTeachingApp {
    totalFrames: 4

    Backdrop {}

    Frame {
        on: [1]
        StartScreen {}
    }

    Frame {
        on: [3]
        MainScreen {}
    }

    Frame {
        on: [3, 4]

        Item {
            Label {
                name: "userpoint"
                x: 3.2; y: 10; width: 62; height: 30
                size: 19
                horizontalAlignment: Text.AlignRight
            }
            Label {
                name: "texttext"
                x: 904; y: 536; width: 116; height: 16
                size: 9
                bold: false
                horizontalAlignment: Text.AlignRight
            }
        }
    }

    Frame {
        on: [3, 4]
        z: 10
        CloseControl { name: "closeMC" }
    }
}
