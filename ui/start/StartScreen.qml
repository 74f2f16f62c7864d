import QtQuick
import Phonics.Account
import Phonics.Start
import Phonics.Theme

// The controller comes last: it wires the rest, and its keyboard lies over them.
Item {
    Picture { name: "owl"; x: 128; y: 34; size: 150 }
    Caption { x: 20; y: 172; width: 366; size: 62; text: "Phonics" }
    Caption { x: 20; y: 258; width: 366; size: 21; text: "Listen, sing and learn to read"; color: Theme.quietInk }

    CaptionButton { name: "btnLogin"; kind: "Symbol222_4"; x: 36; y: 310; width: 160 }
    CaptionButton { name: "btnReg"; kind: "Symbol223_5"; x: 210; y: 310; width: 160 }
    LanguageChip { name: "LoginLangView"; x: 962; y: 12 }

    AlphabetBlocks { x: 506; y: 92 }
    Picture { name: "sunflower"; x: 52; y: 424; size: 84 }
    Picture { name: "rabbit"; x: 300; y: 428; size: 92 }
    Picture { name: "lady-beetle"; x: 930; y: 478; size: 44 }

    Label {
        name: "networkdetect"
        x: 6; y: 4; width: 130; height: 200
        size: 9
        bold: false
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignTop
        wrapMode: Text.Wrap
    }

    StartUserCard { name: "cardUser"; x: 558; y: 249 }
    SignInCard { name: "cardLogin"; x: 1024; y: -400 }
    RegistrationCard { name: "cardReg"; x: -306; y: -306; forStartScreen: true }

    LoginScene { name: "LoginScene" }
}
