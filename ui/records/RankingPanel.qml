pragma ComponentBehavior: Bound
import QtQuick
import Phonics.Platform
import Phonics.Records
import Phonics.Theme

// Laid out in stage coordinates: the button in the bottom strip, and the card over the lesson menu.
RankingPanelBase {
    id: panel

    totalFrames: 2

    IconButton {
        name: "standing_button"
        x: 633; y: 503
        label: "Ranking"
        picture: "trophy"
    }
    // The highlight of the stage tabs, for which this layout has no controls.
    Clip { name: "butshadow"; totalFrames: 12 }

    Frame {
        on: [2]

        Item {
            x: 110; y: 60; width: 696; height: 434

            Card { anchors.fill: parent }
            Picture { x: 28; y: 12; name: "trophy"; size: 40 }
            Caption { x: 78; y: 10; height: 44; text: "Ranking"; size: 28 }
            CloseButton { name: "closebut"; x: 638; y: 12; touchMargin: 10 }
            Repeater {
                model: [["Points used", 412], ["Lessons played", 538]]

                Caption {
                    required property var modelData

                    x: modelData[1]; y: 54; width: 120; height: 22
                    text: modelData[0]
                    size: 14
                    color: Theme.quietInk
                }
            }
            Repeater {
                model: panel.rowCount

                RankingRow { x: 28; y: 78 + index * 34 }
            }
        }
    }
}
