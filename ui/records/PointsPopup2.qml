import QtQuick
import Phonics.Theme

// pointsMC2
PointsPopup {
    Label { name: "timecheck"; x: 20; y: 160; width: 300; height: 32 }
}
