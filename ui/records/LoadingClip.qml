import QtQuick
import Phonics.Platform
import Phonics.Theme

// loading_fr: it stands below a report page until that has loaded. Its second face tells that the page did not
// come, and offers to ask again.
Clip {
    totalFrames: 2

    Frame {
        on: [1]

        Item {
            Spinner { y: 11 }
            Caption { x: 40; height: 52; text: "Loading…" }
        }
    }
    Frame {
        on: [2]

        Item {
            Caption { x: -370; width: 360; height: 52; size: 19; text: "The report could not be loaded." }
            Button { name: "retry"; x: 0; y: 4; width: 150; label: "TRY AGAIN"; color: Theme.green }
        }
    }
}
