import QtQuick
import Phonics.Platform
import Phonics.Theme

// LoadingAni_76: one more dot on each frame.
Clip {
    id: indicator

    totalFrames: 7
    playing: true

    Caption { text: "Loading" + ".".repeat(indicator.currentFrame - 1); size: 15 }
}
