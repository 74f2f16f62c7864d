import QtQuick
import Phonics.Platform
import Phonics.Records
import Phonics.Theme

// Laid out in stage coordinates. An open report covers all but the side bar and the bottom right corner, so the
// handle slides in there as a close button, and afterwards slides back to its place in the bottom strip.
ReportPanelBase {
    id: panel

    readonly property int lastFrame: 22
    readonly property bool showsReport: currentFrame >= ReportPanelBase.Opening && currentFrame <= ReportPanelBase.Open

    // How much of a slide is left, from 1 down to 0; it slows down towards its end.
    function slideLeft(first: int, last: int): real {
        return Math.pow((last - Math.max(first, currentFrame)) / (last - first), 2)
    }

    totalFrames: lastFrame
    stops: [ReportPanelBase.Closed, ReportPanelBase.Open]

    Clip {
        x: 900; y: 500; width: 124; height: 52
        visible: panel.showsReport

        Rectangle { anchors.fill: parent; color: Theme.white }
    }
    Clip {
        name: "frdrag"
        x: panel.showsReport ? 904 + 60 * panel.slideLeft(ReportPanelBase.Opening, ReportPanelBase.Open)
         : panel.currentFrame === ReportPanelBase.Closed ? 693
         : 693 + 211 * panel.slideLeft(ReportPanelBase.Closing, panel.lastFrame)
        y: 503

        IconButton {
            visible: !panel.showsReport
            label: "Class report"
            picture: "bar-chart"
        }
        Button {
            visible: panel.showsReport
            y: -2; width: 98; height: 44
            touchMargin: 10
            label: "CLOSE"
            color: Theme.red
        }
    }
}
