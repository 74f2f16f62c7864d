import QtQuick
import Phonics.Platform
import Phonics.Theme

// A titled ground for lesson icons.
Clip {
    Card { name: "bg"; width: 240; height: 120 }
    Label { name: "lessontitle"; x: 12; y: 6; width: 216; height: 30 }
}
