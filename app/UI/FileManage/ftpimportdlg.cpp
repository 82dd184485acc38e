/*
 * Lists a camera's jpg, mp4 or irqz files over FTP in a table whose rows can be ticked. A refresh
 * first asks the camera over HTTP which server, account and folders to use, then connects, logs in
 * and lists, while onListClicked turns arriving entries into rows. The FTP client works
 * asynchronously, so waitForFtpCommand runs a nested event loop until the command ends or a limit
 * passes. After a timeout m_ftp points to a new client, so nothing read from the old one may be
 * relied on after a wait. Limits and default account come from settings shared by all dialogs and
 * guarded by a mutex.
 */
#include "UI/FileManage/ftpimportdlg.h"

#include "Common/Core/commonfunction.h"
#include "Common/Core/configinfo.h"
#include "Common/Net/httpinterface.h"
#include "UI/Common/customcombobox.h"
#include "UI/Common/customloadbox.h"
#include "UI/Common/customwarningbox.h"
#include "UI/Common/selectconnecttype.h"
#include "UI/Common/uiresources.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMutex>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryFile>
#include <QEventLoop>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Guards s_settings. Readers get a copy, so a method that took one works with consistent values
// even if the settings are replaced while it waits.
QMutex s_settingsMutex;
FtpImportDlg::Settings s_settings;

// The configured folder without its first and last character.
QString innerFolder(const QString &folder)
{
    // "/Video/" gives "Video" and "/a/b/" gives "a/b"; a text of fewer than two characters gives
    // an empty name. The dropped characters are not checked to be slashes.
    return folder.size() >= 2 ? folder.mid(1, folder.size() - 2) : QString();
}

// Why a camera gave no folder: it cannot be reached or did not answer in time;
// the client's own words, when it has them, follow in brackets.
QString noAnswerText(const QString &detail = QString())
{
    const QString text = uiText(QStringLiteral("LOGIN_DIALOG_TIME_OUT"));
    return detail.isEmpty() ? text : text + QStringLiteral(" (") + detail + QLatin1Char(')');
}

} // namespace

FtpImportDlg::Settings FtpImportDlg::settings()
{
    QMutexLocker lock(&s_settingsMutex);
    return s_settings;
}

void FtpImportDlg::setSettings(const Settings &settings)
{
    QMutexLocker lock(&s_settingsMutex);
    s_settings = settings;
}

// Matches by prefix and case, so a device name may carry a further ending: "YR652-Z1" matches,
// "yr652" does not. A match makes resolveTarget ask the camera for its FTP configuration.
bool FtpImportDlg::isFtpConfigModel(const QString &deviceName)
{
    static const char *const models[] = {"KAY423", "KAY423-Z", "YR396",  "YR396-Z",  "QN-YR507", "QN-YR507-Z",
                                         "KAY627", "KAY627-Z", "YR652", "YR652-Z", "QN-YR767", "QN-YR767-Z"};
    for (const char *model : models) {
        if (deviceName.startsWith(QLatin1String(model), Qt::CaseSensitive))
            return true;
    }
    return false;
}

bool FtpImportDlg::isSafeRemoteName(const QByteArray &rawName)
{
    // The limit counts bytes, not characters: 100 characters of three bytes each are refused. Path
    // separators are refused below because a listed name must stay a single entry of the listed
    // folder.
    if (rawName.isEmpty() || rawName == "." || rawName == ".." || rawName.size() > 255)
        return false;
    for (const char c : rawName) {
        const uchar u = static_cast<uchar>(c);
        if (u < 0x20 || u == 0x7f || c == '/' || c == '\\')
            return false;
    }
    // Only names that survive a round trip through UTF-8 can be asked for again.
    const QString text = QString::fromUtf8(rawName);
    // A byte such as 0xff decodes to the replacement character, which encodes back to three other
    // bytes, so the comparison fails. The second test also refuses names that truly contain that
    // character.
    return text.toUtf8() == rawName && !text.contains(QChar::ReplacementCharacter);
}

FtpImportDlg::FtpImportDlg(const QString &ip, QWidget *parent)
    : TitleDragDialog(parent)
    , m_ip(ip)
{
    buildForm();
    initWidgets();
    initConnections();
}

FtpImportDlg::~FtpImportDlg()
{
    // The signals are cut before abort(), since aborting can make the client emit and the slots
    // must not run on a dialog that is being destroyed.
    if (m_ftp) {
        disconnect(m_ftp, nullptr, this, nullptr);
        m_ftp->abort();
        m_ftp->close();
        m_ftp->deleteLater();
    }
}

void FtpImportDlg::setLocalFolder(const QString &folder)
{
    m_localFolder = folder;
}

QString FtpImportDlg::localFolder() const
{
    return m_localFolder;
}

void FtpImportDlg::buildForm()
{
    setObjectName(QStringLiteral("FtpImportDlg"));
    setWindowTitle(QStringLiteral("Dialog"));
    resize(571, 433);
    auto *root = new QVBoxLayout(this);
    root->setObjectName(QStringLiteral("verticalLayout_2"));
    root->setSpacing(0);
    root->setContentsMargins(1, 1, 1, 1);
    m_head = buildTitleBar(&m_title, &m_close);
    // Drops whatever connection to this dialog the button got in buildTitleBar, so that a click
    // runs the one made in initConnections.
    disconnect(m_close, nullptr, this, nullptr);
    root->addWidget(m_head);

    QFrame *work = panelFrame(this, "WorkFrame");
    auto *body = new QVBoxLayout(work);
    body->setObjectName(QStringLiteral("verticalLayout"));
    auto *top = new QHBoxLayout;
    top->setObjectName(QStringLiteral("horizontalLayout"));
    auto *label = new QLabel(QStringLiteral("IP:"), work);
    label->setObjectName(QStringLiteral("label"));
    top->addWidget(label);
    m_ipEdit = new QLineEdit(work);
    m_ipEdit->setObjectName(QStringLiteral("IpEdit"));
    m_ipEdit->setFixedWidth(180);
    top->addWidget(m_ipEdit);
    m_ipCombo = new CustomComboBox(work);
    m_ipCombo->setObjectName(QStringLiteral("IpComboBox"));
    m_ipCombo->setFixedWidth(180);
    top->addWidget(m_ipCombo);
    m_imageRadio = new QRadioButton(QStringLiteral("jpg"), work);
    m_imageRadio->setObjectName(QStringLiteral("btnImageRadio"));
    m_videoRadio = new QRadioButton(QStringLiteral("mp4"), work);
    m_videoRadio->setObjectName(QStringLiteral("btnVideoRadio"));
    m_irqzRadio = new QRadioButton(QStringLiteral("irqz"), work);
    m_irqzRadio->setObjectName(QStringLiteral("btnIrqzRadio"));
    top->addWidget(m_imageRadio);
    top->addWidget(m_videoRadio);
    top->addWidget(m_irqzRadio);
    top->addStretch();
    body->addLayout(top);

    m_table = new QTableWidget(work);
    m_table->setObjectName(QStringLiteral("FileWidget"));
    body->addWidget(m_table);

    auto *bottom = new QHBoxLayout;
    bottom->setObjectName(QStringLiteral("horizontalLayout_2"));
    m_refresh = new QPushButton(work);
    m_refresh->setObjectName(QStringLiteral("btnRefresh"));
    bottom->addWidget(m_refresh);
    bottom->addStretch();
    m_allSelect = new QPushButton(work);
    m_allSelect->setObjectName(QStringLiteral("btnAllSelect"));
    m_reSelect = new QPushButton(work);
    m_reSelect->setObjectName(QStringLiteral("btnReSelect"));
    m_download = new QPushButton(work);
    m_download->setObjectName(QStringLiteral("btnDownLoad"));
    for (QPushButton *button : {m_refresh, m_allSelect, m_reSelect, m_download})
        button->setMinimumSize(100, 25);
    bottom->addWidget(m_allSelect);
    bottom->addWidget(m_reSelect);
    bottom->addWidget(m_download);
    body->addLayout(bottom);
    root->addWidget(work);

    setStyleSheet(QString::fromLatin1(styleSheetText())
                  + QStringLiteral("#FtpImportDlg { background-color: rgba(38, 38, 38, 1);"
                                   " border: 1px solid rgba(0, 0, 0, 1); }"));
}

void FtpImportDlg::initWidgets()
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    m_table->setColumnCount(2);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->setVisible(false);
    m_table->setFocusPolicy(Qt::NoFocus);
    m_imageRadio->setChecked(true);
    m_ipEdit->setEnabled(false);
    m_ipEdit->setText(m_ip);
    replaceFtp();
    updateWidgetsText();

    // The box is filled before initConnections runs, so the change signal of the first added item
    // does not reach onIpChanged and m_ip keeps the constructor's address.
    const QString accessPoint = SelectConnectType::apCameraAddress();
    m_ipCombo->addItem(accessPoint);
    m_ipCombo->addItem(settings().secondApAddress);
    const int edition = ConfigInfo::getVersionType();
    // The choice is offered in two editions, and there only when the dialog was opened for the
    // access point address. That address is the first item, so the box shows what m_ip already
    // holds.
    const bool chooseAccessPoint = (edition == 15 || edition == 19) && m_ip == accessPoint;
    m_ipEdit->setVisible(!chooseAccessPoint);
    m_ipCombo->setVisible(chooseAccessPoint);
}

void FtpImportDlg::initConnections()
{
    connect(m_close, &QPushButton::clicked, this, &FtpImportDlg::onCloseButtonClicked);
    connect(m_refresh, &QPushButton::clicked, this, &FtpImportDlg::onRefreshButtonClicked);
    connect(m_download, &QPushButton::clicked, this, &FtpImportDlg::onDownLoadButtonClicked);
    connect(m_allSelect, &QPushButton::clicked, this, &FtpImportDlg::onAllSelectButtonClicked);
    connect(m_reSelect, &QPushButton::clicked, this, &FtpImportDlg::onReSelectButtonClicked);
    connect(m_ipCombo, &QComboBox::currentTextChanged, this, &FtpImportDlg::onIpChanged);
}

void FtpImportDlg::updateWidgetsText()
{
    m_title->setText(uiText(QStringLiteral("FILE_MANAGER_SPACE_INPUT")));
    m_table->setHorizontalHeaderLabels(
        {uiText(QStringLiteral("FILE_MANAGER_NAME")), uiText(QStringLiteral("FILE_MANAGER_SELECT"))});
    const QList<QPair<QPushButton *, const char *>> buttons {{m_refresh, "PUBLIC_MODULE_APP_REFRESH"},
                                                             {m_allSelect, "PUBLIC_MODULE_SELECTED_ALL"},
                                                             {m_reSelect, "PUBLIC_MODULE_RE_SELECTED"},
                                                             {m_download, "PUBLIC_MODULE_DOWNLOAD"}};
    for (const auto &button : buttons) {
        const QString text = uiText(QLatin1String(button.second));
        button.first->setText(text);
        button.first->setToolTip(text);
    }
}

void FtpImportDlg::onCloseButtonClicked()
{
    close();
}

void FtpImportDlg::onIpChanged(QString ip)
{
    // Takes effect at the next refresh; rows already listed still belong to m_listTarget.
    m_ip = ip;
}

FtpImportDlg::Kind FtpImportDlg::checkedKind() const
{
    if (m_videoRadio->isChecked())
        return Video;
    if (m_irqzRadio->isChecked())
        return Irqz;
    return Image;
}

QString FtpImportDlg::suffixOf(Kind kind)
{
    switch (kind) {
    case Video:
        return QStringLiteral(".mp4");
    case Irqz:
        return QStringLiteral(".irqz");
    case Image:
        break;
    }
    return QStringLiteral(".jpg");
}

bool FtpImportDlg::checkAddress()
{
    if (HttpInterface::isValidHost(m_ip))
        return true;
    CustomWarningBox box(this);
    box.setTitle(QStringLiteral("PUBLIC_MODULE_MESSAGE_TIPS"));
    box.setText(QStringLiteral("VIDEO_ANALYSE_INVALID_ADDRESS"));
    box.exec();
    return false;
}

FtpImportDlg::Target FtpImportDlg::resolveTarget() const
{
    // The built-in values are filled in first and overwritten only once the whole configuration
    // has passed its checks, so an early return hands back a complete target and never a mix of
    // both. A port of 0 or 70000, for example, keeps the defaults, and the range check is what
    // makes the cast to quint16 lossless.
    const Settings s = settings();
    Target target;
    target.host = m_ip;
    target.port = s.defaultFtpPort;
    target.user = s.defaultFtpAccount;
    target.password = s.defaultFtpAccount;

    HttpInterface http(m_ip, s.httpPort);
    QString deviceName;
    if (http.getDeviceInfo(deviceName) != 0 || !isFtpConfigModel(deviceName))
        return target;
    FtpConfigInfo config;
    if (http.getFtpConfigInfo(config) != 0)
        return target; // the built-in account, as for any other camera
    // The configuration's server, or the camera itself when it names none.
    const QString host = config.ftp_server_addr.isEmpty() ? m_ip : config.ftp_server_addr;
    if (!HttpInterface::isValidHost(host) || config.ftp_server_port < 1 || config.ftp_server_port > 65535)
        return target;
    target.host = host;
    target.port = static_cast<quint16>(config.ftp_server_port);
    target.user = config.ftp_user;
    target.password = config.ftp_passwd;
    target.useConfig = true;
    target.imageFolder = innerFolder(config.source_image_uri);
    target.videoFolder = innerFolder(config.source_video_uri);
    return target;
}

QString FtpImportDlg::remoteFolder(const Target &target, Kind kind) const
{
    // A configuration names no folder of its own for irqz, so mp4 and irqz share the video folder;
    // the suffix test in onListClicked tells them apart.
    if (target.useConfig)
        return kind == Image ? target.imageFolder : target.videoFolder;
    switch (kind) {
    case Video:
        return QStringLiteral("SourceVideo");
    case Irqz:
        return QStringLiteral("SourceVideoY16");
    case Image:
        break;
    }
    return QStringLiteral("SourceImage");
}

void FtpImportDlg::onRefreshButtonClicked()
{
    if (m_ip.isEmpty())
        return;
    if (!checkAddress())
        return;
    listFolder(resolveTarget());
}

void FtpImportDlg::listFolder(const Target &target)
{
    const Settings s = settings();
    m_table->setRowCount(0);
    // Kind, folder and target are recorded together before the wait, because they describe where
    // the coming rows are from, while m_ip can change later without a new listing.
    m_listKind = checkedKind();
    m_remoteDir = remoteFolder(target, m_listKind);
    m_listTarget = target;
    m_listed = true;

    CustomLoadBox box(this);
    box.startLoading();
    QString failure; // why the camera gave no folder; empty when it gave one
    bool listFailed = false;
    if (connectAndLogin(target, &failure)) {
        // Arriving entries restart listMs, so a long folder may go on until listTotalMs. On a
        // timeout the client has already been replaced and its error text is gone; on a reported
        // failure m_ftp is still the client that ran the command, so its errorString can be
        // quoted.
        if (waitForFtpCommand(m_ftp->list(m_remoteDir), s.listMs, true, &listFailed, s.listTotalMs)) {
            // The rows that arrived stay; the user learns that more may be missing.
            failure = noAnswerText();
        } else if (listFailed) {
            // A folder the camera served but that could not be read is no empty folder.
            failure = m_ftp->errorString();
            // Rows of a refused or broken listing are dropped, unlike those of a timed-out one,
            // which stay under a warning.
            m_table->setRowCount(0);
        }
    }
    if (!listFailed && failure.isEmpty()) {
        m_ftp->close();
        for (int row = 0; row < m_table->rowCount(); ++row) {
            for (int column = 0; column < 2; ++column) {
                if (QTableWidgetItem *item = m_table->item(row, column))
                    item->setTextAlignment(Qt::AlignCenter);
            }
        }
    }
    box.onCloseTimeOut();
    if (!failure.isEmpty())
        showListError(failure);
}

// Returns false with *reason filled when the camera does not answer. The outer waits are longer
// than the client's own steps, so that the client normally reports first and its error text
// survives. With connectMs 3000 and replyMs 2000, connecting may take 3000 + 2000 + 1000 = 6000 ms
// and the login 3000 + 10000 + 1000 = 14000 ms. True does not prove a login: a refusal other than
// a timeout also returns true.
bool FtpImportDlg::connectAndLogin(const Target &target, QString *reason)
{
    const Settings s = settings();
    // The client keeps each step's limit; these waits only catch what it forgot.
    const int slack = 1000;
    bool failed = false;
    if (waitForFtpCommand(m_ftp->connectToHost(target.host, target.port), s.connectMs + s.replyMs + slack, false,
                          &failed)) {
        *reason = noAnswerText();
        return false;
    }
    if (failed) {
        *reason = noAnswerText(m_ftp->errorString());
        return false;
    }
    // A login on its own connection: the greeting, USER, PASS and PWD, each in its time.
    if (waitForFtpCommand(m_ftp->login(target.user, target.password), s.connectMs + 5 * s.replyMs + slack, false,
                          &failed)) {
        *reason = noAnswerText();
        return false;
    }
    // A refused login goes on: the list is refused in turn and says why.
    if (failed && m_ftp->error() == QFtp::TimedOut) {
        *reason = noAnswerText(m_ftp->errorString());
        return false;
    }
    return true;
}

// The label is looked up by its object name inside CustomWarningBox; if that name changes there,
// the plain text format is silently no longer set.
void FtpImportDlg::showListError(const QString &reason)
{
    CustomWarningBox box(this);
    box.setTitle(QStringLiteral("PUBLIC_MODULE_MESSAGE_TIPS"));
    // The server's words are shown as they are, never as markup.
    if (auto *label = box.findChild<QLabel *>(QStringLiteral("labelCWBText")))
        label->setTextFormat(Qt::PlainText);
    box.setTextArg(QStringLiteral("FILE_MANAGER_FTP_LIST_FAIL"), reason);
    box.exec();
}

void FtpImportDlg::onListClicked(const FtpUrlInfo &info)
{
    // Entries count only when the current client emits them. A direct call has no sender and
    // returns here too.
    if (sender() != m_ftp)
        return;
    const QByteArray raw = info.rawName();
    if (!isSafeRemoteName(raw))
        return;
    const QString name = QString::fromUtf8(raw);
    // Case is ignored, so "A.JPG" is listed as a jpg.
    if (!name.endsWith(suffixOf(checkedKind()), Qt::CaseInsensitive))
        return;
    const int row = m_table->rowCount();
    // Entries beyond the limit are dropped without a message. They still restart the timer in
    // waitForFtpCommand, so it is the total limit that ends a listing that never stops.
    if (row >= settings().maxListedRows)
        return;
    m_table->insertRow(row);
    auto *nameItem = new QTableWidgetItem(name);
    // The size travels with the name as a 64-bit value, so files over 2 GB keep theirs; -1 marks
    // an entry that is not a plain file.
    nameItem->setData(Qt::UserRole, QVariant::fromValue<qint64>(info.isFile() ? info.size() : -1));
    m_table->setItem(row, 0, nameItem);
    auto *check = new QTableWidgetItem;
    check->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
    check->setCheckState(Qt::Unchecked);
    m_table->setItem(row, 1, check);
}

void FtpImportDlg::onAllSelectButtonClicked()
{
    for (int row = 0; row < m_table->rowCount(); ++row) {
        if (QTableWidgetItem *item = m_table->item(row, 1))
            item->setCheckState(Qt::Checked);
    }
}

void FtpImportDlg::onReSelectButtonClicked()
{
    // Inverts the ticks: with 3 of 5 rows ticked, the other 2 are ticked afterwards.
    for (int row = 0; row < m_table->rowCount(); ++row) {
        if (QTableWidgetItem *item = m_table->item(row, 1))
            item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }
}

void FtpImportDlg::replaceFtp()
{
    // The old client is disconnected before abort(), and deleted later rather than at once because
    // it may still have calls or events under way.
    if (m_ftp) {
        disconnect(m_ftp, nullptr, this, nullptr);
        // Nothing of the old client reaches this dialog again.
        m_ftp->abort();
        m_ftp->deleteLater();
    }
    m_ftp = new QFtp(this);
    // The dialog's own waits decide; the client only stops what they forgot.
    const Settings s = settings();
    // Twice the longest of the four limits: 10000, 5000, 30000 and 60000 ms give 120000 ms, so the
    // dialog's wait runs out first.
    m_ftp->setInactivityTimeout(
        2 * qMax(qMax(s.listMs, s.closeMs), qMax(s.imageTransferMs, s.videoTransferMs)));
    // These limits are fixed when the client is made; settings changed later reach it only after
    // the next replacement.
    m_ftp->setStepTimeouts(s.connectMs, s.replyMs);
    // These connections must come before those of waitForFtpCommand, because Qt calls slots in the
    // order of connection and that wait looks at m_writeFailed after onReadyRead has run.
    connect(m_ftp, &QFtp::listInfo, this, &FtpImportDlg::onListClicked);
    connect(m_ftp, &QFtp::commandFinished, this, &FtpImportDlg::onCommandFinished);
    connect(m_ftp, &QFtp::readyRead, this, &FtpImportDlg::onReadyRead);
}

// Returns true when the wait was given up, and then m_ftp is already a new client; returns false
// when the command finished, with its error flag in *failed if the caller passed one. The user
// interface stays alive during the wait, so other slots of the dialog can run before it returns.
bool FtpImportDlg::waitForFtpCommand(int id, int ms, bool restartOnData, bool *failed, int totalMs)
{
    if (failed)
        *failed = false;
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    QTimer total;
    total.setSingleShot(true);
    // Qt's default coarse timers may be off by 5 per cent, which would be 3000 ms on a limit of
    // 60000 ms.
    total.setTimerType(Qt::PreciseTimer);
    bool timedOut = false;
    connect(&timer, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        loop.quit();
    });
    connect(&total, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        loop.quit();
    });
    const QMetaObject::Connection finished =
        connect(m_ftp, &QFtp::commandFinished, &loop, [&loop, id, failed](int finishedId, bool error) {
            // Other commands can finish during this wait, such as the close() that listFolder
            // issues without waiting for it.
            if (finishedId != id)
                return;
            if (failed)
                *failed = error;
            loop.quit();
        });
    QMetaObject::Connection data;
    QMetaObject::Connection progress;
    if (restartOnData) {
        // onReadyRead, connected before, has taken the bytes.
        data = connect(m_ftp, &QFtp::readyRead, &timer, [&] {
            // A failed write ends the wait on the same path as a timeout, so the client is
            // replaced and the rest of the transfer is not received.
            if (m_writeFailed) {
                timedOut = true;
                loop.quit();
            } else {
                timer.start(ms);
            }
        });
        progress = connect(m_ftp, &QFtp::listInfo, &timer, [&timer, ms] { timer.start(ms); });
    }
    timer.start(ms);
    // This timer is never restarted, so it bounds the whole wait however steadily data arrives;
    // zero or less means no such bound.
    if (totalMs > 0)
        total.start(totalMs);
    loop.exec();
    // The lambdas refer to locals of this call and write through failed, so they are detached
    // before replaceFtp aborts the client, which could emit commandFinished once more.
    // Disconnecting the two handles left empty without restartOnData does nothing.
    disconnect(finished);
    disconnect(data);
    disconnect(progress);
    if (!timedOut)
        return false;
    // A late reply to the abandoned command could be taken for the answer to the next one, so the
    // client is not used again.
    replaceFtp();
    return true;
}
