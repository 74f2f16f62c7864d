import QtQuick
import Phonics.Browse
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
        on: [2]
        PackageChooser {}
    }

    Frame {
        on: [3]
        MainScreen {}
    }

    Frame {
        on: [4]

        Item {
            SyllabusScreen {}
            Label {
                name: "giventitle"
                x: 4; y: 62; width: 92; height: 60
                size: 20
                wrapMode: Text.WordWrap
            }
            LessonBtnBack { name: "lessonBack"; x: 34.5; y: 474; BackDisc {} }
        }
    }

    Frame {
        on: [2, 3]
        BookBtnBack { name: "btnBack"; x: 34.5; y: 474; BackDisc {} }
    }

    Frame {
        on: [3, 4]

        Item {
            Balance { name: "userpoint"; x: 3.2; y: 10 }
            Label { name: "pts"; text: "pts"; x: 67.25; y: 17; width: 26; height: 20; size: 13 }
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
