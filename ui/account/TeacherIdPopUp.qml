import QtQuick
import Phonics.Account
import Phonics.Platform
import Phonics.Theme

// Face 1 is closed, faces 2 and 3 are open.
TeacherIdPopUpBase {
    totalFrames: 3

    Frame {
        on: [1]
        HelpButton { name: "showme" }
    }
    Frame {
        on: [2, 3]

        Item {
            RoundButton { name: "closeme"; label: "Close the help"; glyph: "cross"; color: Theme.ink; ink: Theme.white }
            Bubble {
                x: 50 - width; y: 58
                tip: width - 28
                text: "Your teacher chose a Teacher ID when registering.\nAsk for it, type it here and press SEARCH."
            }
        }
    }
}
