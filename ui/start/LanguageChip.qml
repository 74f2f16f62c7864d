import QtQuick
import Phonics.Platform
import Phonics.Start
import Phonics.Theme

// It opens to the left of its origin.
LanguageChipBase {
    totalFrames: 2

    Frame {
        on: [2]
        Button { name: "show"; label: "English"; x: -112; width: 106; color: Theme.white; ink: Theme.ink }
    }
    IconButton { label: "Language"; picture: "globe-with-meridians" }
}
