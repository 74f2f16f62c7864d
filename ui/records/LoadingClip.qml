import QtQuick
import Phonics.Platform
import Phonics.Theme

// loading_fr: it stands below a report page until that has loaded.
Clip {
    Spinner { y: 11 }
    Caption { x: 40; height: 52; text: "Loading…" }
}
