pragma ComponentBehavior: Bound
import QtQuick
import Phonics.Account
import Phonics.Platform

// loginCartReg_6. Its faces are met in the order 1 details, 4 type, then 2 classes or 3 class link.
AccountCard {
    id: card

    // There the card has only its first face, with the password twice and REGISTER in place of NEXT.
    property bool forStartScreen: false

    width: 600
    height: [forStartScreen ? 298 : 276, 432, 356, 400][currentFrame - 1]
    totalFrames: 4
    mainButton: [forStartScreen ? "btnReg" : "butnext", "", "seachclass", "btnReg"][currentFrame - 1]

    CardGround { heading: ["Register", "Class(s)", "Join your class", "About you"][card.currentFrame - 1] }

    Frame {
        on: [1]
        kept: true
        DetailsPage { forStartScreen: card.forStartScreen }
    }
    Frame {
        on: [4]
        kept: true
        TypePage {}
    }
    Frame {
        on: [2]
        ClassesPage {}
    }
    Frame {
        on: [3]
        LinkPage {}
    }

    CaptionButton {
        name: "btnReg"
        kind: "RegisterBut_72"
        x: 308; y: card.forStartScreen ? 204 : 332; width: 262
        visible: card.forStartScreen || card.currentFrame === 4
    }
    Frame {
        on: [1, 4]

        MessageClip {
            name: "message"
            kind: "message"
            x: 30; y: 260; width: 540
            horizontalAlignment: Text.AlignHCenter
            notes: [4]
        }
    }

    // Held in reserve: no face shows these.
    TextField { name: "username_retype" }
    Clip { name: "TeacherIDError2" }
}
