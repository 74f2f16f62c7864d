import QtQuick
import Phonics.Records
import Phonics.Theme

PointsPopupBase {
    Card { width: 340; height: 220 }
    Picture { x: 130; y: 26; name: "star"; size: 80 }
    Caption { x: 20; y: 118; width: 300; height: 36; text: "Each lesson uses one point."; size: 20 }
    CloseButton { name: "close_btn"; x: 284; y: 12 }
}
