import QtQuick
import Phonics.Platform
import Phonics.Theme

// Face 3 of the registration card.
Item {
    Caption { x: 50; y: 54; width: 500; height: 28; text: "Find your class by your teacher's ID."; font.bold: false }

    EntryField { id: teacherId; name: "teacherid"; x: 50; y: 92; width: 306; placeholder: "Teacher ID"; literal: true }
    Button { name: "seachclass"; x: 366; y: 92; width: 130; label: "SEARCH" }
    MessageClip { name: "TeacherIDError3"; kind: "TeacherIDError3_29"; x: 50; y: 136; width: 446; field: teacherId }

    Label { name: "ClassID"; x: 56; y: 166; width: 300; height: 28; text: "Class ID(s)"; horizontalAlignment: Text.AlignLeft }
    Clip {
        name: "classv1"
        x: 50; y: 198
        totalFrames: 2

        Frame {
            on: [2]

            Rectangle {
                width: 500; height: 60
                radius: 18
                color: Theme.tints[2]

                Label { name: "classname"; x: 20; width: 424; height: 60; size: 30; bold: false; horizontalAlignment: Text.AlignLeft }
                Glyph { kind: "check"; x: 458; y: 19; color: Theme.green }
            }
        }
    }

    CaptionButton { name: "btnskip"; kind: "SkipButton_31"; x: 50; y: 286; width: 242 }
    Button { name: "btnsubmit"; x: 308; y: 286; width: 242; label: "SUBMIT"; color: Theme.green }

    DropDownList { name: "classname"; x: 50; y: 198; z: currentFrame - 1; prompt: "Choose your class" }
    TeacherIdPopUp { name: "teacherIdHelp"; x: 506; y: 92 }
}
