import QtQuick
import Phonics.Platform
import Phonics.Records
import Phonics.Theme

// Laid out in stage coordinates.
ReportMenuBase {
    component MenuButton: IconButton {
        name: "rpt_but"
        x: 693; y: 503
        label: "Reports"
        picture: "bar-chart"
    }

    totalFrames: 3

    Frame {
        on: [1]
        MenuButton {}
    }
    Frame {
        on: [2]

        Item {
            MenuButton { color: Theme.chosen }
            Button { name: "showrepbut"; x: 627; y: 450; width: 180; label: "CLASS REPORT" }
        }
    }
    Frame {
        on: [3]

        Item {
            Card { x: 100; y: 46; width: 918; height: 502; color: Theme.white }
            CloseButton { name: "closerepbut"; x: 962; y: 58 }
        }
    }
}
