# Texts of the main window's code (context "MainWindow"): messages and their
# titles, progress texts, the hints of the read and write buttons, lines for
# the log views, file dialogs, network names, the GPIO actions of the event
# rows and the plot's axis label. The form's own texts are in the page tables.
#
#  source text, Russian, English

context('MainWindow')

tr("A new version of the software\nwas found. Do you want to update?", "Найдена новая версия прошивки\nмодема. Выполнить обновление?", SAME)
tr("App extra settings", "Настройки приложения", SAME)
tr("Beeline", "Билайн", SAME)
tr("CSD connection established\n", HELD, HELD)
tr("Changing language...", "Смена языка...", SAME)
tr("Counter reset", "Сброс счётчика", SAME)
tr("Counter will be reset after writing\nthe settings to modem", "Счётчик будет сброшен после\nзаписи настроек в модем", SAME)
tr("Default settings", "Настройки по умолчанию", SAME)
tr("Device software was successfully updated\n", HELD, HELD)
tr("Do you want to set\ndefault settings?", "Выставить настройки\nпо умолчанию?", SAME)
tr("Equal time for opposing events.\nConfigure the correct time.", "Укажите разное время \nдля событий спящего режима.", SAME)
tr("Error reading logs\nNo answer from device", "Ошибка чтения лога\nУстройство не отвечает", SAME)
tr("Error reading settings\nNo answer from device", "Ошибка чтения настроек.\nНет ответа от модема", "Error reading settings.\nNo answer from device")
tr("Error reading settings\nThe modem was disconnected", "Ошибка чтения настроек.\nМодем был отключён", "Error reading settings.\nThe modem was disconnected")
tr("Error switching mode", "Ошибка переключения\nрежима работы", SAME)
tr("Error updating device software\n", HELD, HELD)
tr("Error writing settings\nNo answer from device", "Ошибка записи настроек.\nНет ответа от модема", "Error writing settings.\nNo answer from device")
tr("Error writing settings\nWrong service mode password", "Ошибка записи настроек.\nНеверный пароль сервисного режима", "Error writing settings.\nWrong service mode password")
tr("Error writing settings\nControl character in the setting\n%1: %2", "Ошибка записи настроек.\nУправляющий символ в настройке\n%1: %2", "Error writing settings.\nControl character in the setting\n%1: %2")
tr("Error writing settings\nThe settings could not be stored in\n%1", "Ошибка записи настроек.\nНе удалось сохранить настройки в\n%1", "Error writing settings.\nThe settings could not be stored in\n%1")
tr("Error writing software", "Ошибка загрузки прошивки", SAME)
tr("Information about the modem.\r\nSend a log to the technical \r\nsupport service:", "Отладочная информация \nо работе модема (лог).\n\nПри возникновении \nнеполадок отправьте лог \nв службу технической \nподдержки:", "Information about the modem.\n\nSend a log to the technical \nsupport service:")
tr("Logs were successfully read", "Логи были успешно считаны", SAME)
tr("MTS", "МТС", SAME)
tr("Megafon", "Мегафон", SAME)
tr("No SIM 1\n", HELD, HELD)
tr("No SIM 2\n", HELD, HELD)
tr("No SIM tray 1\n", HELD, HELD)
tr("No SIM tray 2\n", HELD, HELD)
tr("Open file", "Открыть файл c настройками", "Open settings file")
tr("Open settings", "Открытие файла", SAME)
tr("Open software file", "Открыть файл прошивки", SAME)
tr("PIN must be at least\n4 characters", "PIN-код должен быть не менее\n4-х символов", SAME)
tr("Parallel interface mode is enabled. To enable only one RS232 or RS485, go to the <b>Interfaces</b> tab and turn off the <b>\"Parallel mode\"</b> setting", "Параллельный режим работы интерфейсов. \nЧтобы выбрать только один интерфейс для обмена данными (RS232 или RS485), выключите настройку \"Параллельный режим\" во вкладке \"Интерфейсы\"", "Parallel interface mode is enabled. To enable only one RS232 or RS485, go to the \"Interfaces\" tab and turn off the \"Parallel mode\" setting")
tr("Password for Qel Server\n is incorrect", "Пароль для Qel сервера\nменьше 4 символов", "Password for Qel Server\nis incorrect")
tr("Password for SMS\n is incorrect", "Пароль для SMS\n меньше 4 символов", SAME)
tr("Read settings from modem", "Считать настройки с модема", SAME)
tr("Read settings from modem\n(Modem is not connected)", "Считать настройки с модема\n(Модем не подключен)", SAME)
tr("Reading logs", "Чтение логов", SAME)
tr("Reading logs...", "Чтение логов...", SAME)
tr("Reading settings", "Чтение настроек", "Reading setting")
tr("Reading settings...", "Чтение настроек...", SAME)
tr("Rostelecom", "Ростелеком", SAME)
tr("Save file", "Сохранить файл с настройками", "Save settings file")
tr("Save settings", "Сохранение настроек", SAME)
tr("Search", "Поиск", SAME)
tr("Select log file", "Выбрать лог файл", SAME)
tr("Server connect", "Подключение к серверу", SAME)
tr("Server disconnect", "Отключение от сервера", SAME)
tr("Service mode password\n is incorrect", "Пароль сервисного режима\nменьше 4 символов", "Service mode password\nis incorrect")
tr("Settings are read with errors\n(number of errors: %1).\nError information is in the\nLOG section.", "Настройки считаны с ошибками\n(количество ошибок: %1).\nИнформация об ошибках находится\nв разделе LOG.", SAME)
tr("Settings are written with errors\n(number of errors: %1).\nError information is in the\nLOG section.", "Настройки записаны с ошибками\n(количество ошибок: %1).\nИнформация об ошибках находится\nв разделе LOG.", SAME)
tr("Settings were successfully read", "Настройки успешно считаны", SAME)
tr("Settings were successfully saved", "Настройки успешно сохранены", SAME)
tr("Settings were successfully written", "Настройки успешно записаны", SAME)
tr("SkyLink", "Скайлинк", SAME)
tr("Sleep mode settings unpaired.\nGo to event settings?", "События спящего режима\nнастроены не парно.\nВернуться к настройке событий?", SAME)
tr("Software update", "Обновление прошивки", SAME)
tr("Software were successfully written", "Прошивка успешно загружена", SAME)
tr("Start reading settings\n", HELD, HELD)
tr("Start updating device software\n", HELD, HELD)
tr("Start writing settings\n", HELD, HELD)
held("TVL: ")
tr("String not found", "Текст не найден", SAME)
tr("Tele2", "Теле2", SAME)
tr("The configuration file is successfully\nloaded into the program", "Файл с настройками успешно\nзагружен в программу", SAME)
tr("The default settings are set", "Выставлены настройки\nпо умолчанию", SAME)
tr("The file\n%1\ncannot be read:\n%2", "Не удалось прочитать файл\n%1:\n%2", SAME)
tr("The file\n%1\nis not a settings file", "Файл\n%1\nне является файлом настроек", SAME)
tr("The file\n%1\nis too large to be\na settings file", "Файл\n%1\nслишком велик\nдля файла настроек", SAME)
tr("The settings file\n%1\nbreaks off before its end", "Файл настроек\n%1\nобрывается раньше конца", SAME)
tr("The settings file\n%1\nis damaged at record %2", "Файл настроек\n%1\nповреждён в записи %2", SAME)
tr("Error reading settings\nThe settings cannot be stored:\nset_file.ini was not written", "Ошибка чтения настроек\nНастройки не удалось сохранить:\nфайл set_file.ini не записан", SAME)
tr("The update cannot be started:\nupdate.ini was not written", "Обновление не удалось начать:\nфайл update.ini не записан", SAME)
tr("The file\n%1\nwas written by the earlier program\nand was read in its code page", "Файл\n%1\nзаписан прежней программой\nи прочитан в её кодировке", SAME)
tr("The settings were not saved to\n%1:\n%2", "Настройки не сохранены в\n%1:\n%2", SAME)
tr("The operator profile is not configured.\nGo to operator selection?", "Профиль оператора не настроен.\nПерейти к выбору оператора?", SAME)
tr("Time, s", "Время, сек", SAME)
tr("To make the event work,\nconfigure %1 to out.", "Чтобы событие сработало, \nнастройте %1 на выход.", SAME)
tr("To update, click this button\r\nand select the file path.\r\nFirmware Version:", "Для обновления ПО на модеме\nнажмите эту кнопку \nи выберите файл прошивки \nс расширением .BIN.\n\nАктуальные версии прошивок:", "To update, click this button\nand select the file path.\n\nFirmware Version:")
tr("To work with RS232 or RS485 at the same time, go to the <b>Interfaces</b> tab and turn on the <b>\"Parallel mode\"</b> setting", "Для работы с RS232 и RS485 в параллельном режиме включите настройку \"Параллельный режим\" во вкладке \"Интерфейсы\"", "To work with RS232 or RS485 at the same time, go to the \"Interfaces\" tab and turn on the \"Parallel mode\" setting")
tr("Two or more identical\nphone numbers are entered", "Введено два или более\nодинаковых тел. номеров", SAME)
tr("Unknown error(^ORV_CSQ:)\n", HELD, HELD)
tr("Unsupported version of the set\nfile. Errors may occurred", "Неподдерживаемая версия файла\nнастроек. Возможны ошибки", SAME)
tr("Update software", "Обновление прошивки", SAME)
tr("Uploading software...", "Загрузка прошивки...", SAME)
tr("WARNING:\nWrong service mode password", "ВНИМАНИЕ:\nВведен неверный пароль", SAME)
tr("Waiting for external supply voltage...\n", HELD, HELD)
tr("Warning", "Внимание", SAME)
tr("Write settings to modem", "Записать настройки в модем", SAME)
tr("Write settings to modem\n(Modem is not connected)", "Записать настройки в модем\n(Модем не подключен)", SAME)
tr("Writing settings", "Запись настроек", SAME)
tr("Writing settings...", "Запись настроек...", SAME)
tr("Yota", SAME, SAME)
tr("You need to configure\nwakeup.", "Настройте выход\nиз спящего режима.", SAME)
tr("You save the file to\nthe system directory.\nChange file path?", "Не рекомендуется сохранять\nфайлы в системные папки.\nХотите изменить путь к файлу?", SAME)
tr("all files", "Все файлы", "All files")

# The GPIO actions of the event rows, in item order.
for line, russian in (('GPIO1', 'GPIO1'), ('GPIO2', 'GPIO2'), ('GPIO3', 'GPIO3'), ('GPO4', 'GPO4'),
                      ('DCD', 'DCD'), ('DSR', 'DSR'), ('CTS', 'CTS'), ('RING', 'RING')):
    for level in ('1', '0'):
        tr('Set %s to "%s"' % (line, level), 'Уст. %s в "%s"' % (russian, level), SAME)

# The two notices about a modem software that this version does not support
# read as formatted text whose last words link to the download centre.
DOWNLOAD_CENTRE = 'https://www.tarvelo.example/download-center/'


def linked(size, lines, link_words):
    *head, last = lines
    assert last.endswith(link_words)
    last = last[:-len(link_words)] + '<a href="%s">%s</a>' % (DOWNLOAD_CENTRE, link_words)
    return document('Arial', size, *head, last, span_size=size)


tr("The modem software is not\nsupported by this version\nof Tarvelo. Update\nTarvelo",
   linked('18px', ['Номер версии встроенного ПО ', 'модема выше версии ', 'Tarvelo. Для',
                   'продолжения работы с', 'модемом, пожалуйста,', 'обновите программу ', 'Tarvelo. Новые версии',
                   'программ можно найти ', 'в центре загрузок'], 'центре загрузок'),
   linked('18px', ['The version number of modem', 'software is higher the ', 'Tarvelo version.',
                   'To continue working with ', 'the modem, please update the ', 'Tarvelo program. ',
                   'New versions of the programs', 'can be found in the ', 'download center'], 'download center'))
tr("The modem software is not\nsupported by this version\nof Tarvelo. Update the\nmodem software or use the\n"
   "appropriate version\nof Tarvelo",
   linked('18px', ['Номер версии встроенного ПО ', 'модема ниже версии ', 'Tarvelo. Для ',
                   'продолжения работы с ', 'модемом, пожалуйста, ', 'обновите ему прошивку. ',
                   'Новые версии встроенного ПО ', 'можно найти в центре загрузок'], 'центре загрузок'),
   linked('19px', ['The version number of modem', 'software is below the ', 'Tarvelo version.',
                   'To continue working with the', 'modem, please update the', 'software. New software versions',
                   'can be found in the', 'download center'], 'download center'))

# The log download and the recording: their failures.
tr("The file cannot be opened for writing.\nChoose another file.", "Не удалось открыть файл для записи.\nВыберите другой файл.", SAME)
tr("Logs were read, but their format\nis not recognised", "Логи считаны, но их формат\nне распознан", SAME)
tr("Logs were read, but not converted:\nthe raw copy cannot be saved", "Логи считаны, но не преобразованы:\nне удалось сохранить копию", SAME)
tr("Logs were read, but not converted:\nthe event table cannot be read", "Логи считаны, но не преобразованы:\nне удалось прочитать таблицу событий", SAME)
tr("Logs were read, but not converted:\nthe file cannot be written", "Логи считаны, но не преобразованы:\nне удалось записать файл", SAME)
tr("Error reading logs\nThe modem refused the request", "Ошибка чтения лога\nМодем отклонил запрос", SAME)
tr("Error reading logs\nThe file cannot be written", "Ошибка чтения лога\nНе удалось записать файл", SAME)
# The advice of the recording button's hint, in Russian in both languages.
absent('<br><br>Не рекомендуется сохранять файлы в корень диска "С" и в системные папки')

# A path the user names that holds no regular file.
context('FileKind')

tr("%1\nis a folder, not a file", "%1\nэто папка, а не файл", SAME)
tr("%1\nis a named pipe, not a file", "%1\nэто именованный канал, а не файл", SAME)
tr("%1\nis a device, not a file", "%1\nэто устройство, а не файл", SAME)
tr("%1\nis a socket, not a file", "%1\nэто сокет, а не файл", SAME)
tr("%1\nis not a regular file", "%1\nне является обычным файлом", SAME)

# Translated before any catalogue is in force, so they stay Russian.
context('QObject')
absent('Включить соединение', 'Выключить соединение')
