#pragma once

#include <QString>
#include <QUrl>

// The maker's help pages that the help page's buttons open. Their addresses
// are program preferences in config/prog.ini, so that an installer or user can
// point them elsewhere:
//   help_question_url          the question form
//   help_download_center_url   the download centre
//   help_user_guide_url        the online user guide (a PDF document)
//   help_firmware_download_url the modem firmware files (the device page's
//                              firmware hint panel)
// A missing key, or a value that is not an http or https address, reads as the
// built-in default.
enum class HelpPage { QuestionForm, DownloadCenter, UserGuide, FirmwareDownloads };

QUrl helpPageAddress(HelpPage page);
QString helpPageSettingKey(HelpPage page);
QUrl defaultHelpPageAddress(HelpPage page);

// "update_migration_url": where the first start over the earlier generation
// of the program fetches the new updater (and the list of its hashes); an
// address of the same kind as the help pages', ending with "/".
QUrl updateMigrationAddress();
QUrl defaultUpdateMigrationAddress();

// "support_email": the maker's support mailbox that the log hint panel shows
// and copies. A missing key, or a value that is not a plain mail address,
// reads as the built-in default.
QString supportMailAddress();
QString defaultSupportMailAddress();

// The user guide that is installed next to the program, opened when the online
// one cannot be reached.
QString localUserGuideFileName();
