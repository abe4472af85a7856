# Texts of the SIM page. The two card groups carry the same texts apart from
# their own card and tray; the second PIN hint ends with an empty line.

TRAYS = {1: 'Параметры SIM-карты в верхнем лотке', 2: 'Параметры SIM-карты в нижнем лотке'}
WRITE_PIN = ('Активируйте, чтобы записать в память модема PIN-код SIM-карты. ',
             '',
             'ВНИМАНИЕ! Если PIN-код задан неверно, модем сотрёт его из настроек после первой неудачной '
             'попытки ввода, чтобы не заблокировать SIM-карту')

for n in (1, 2):
    texts('groupBox_sim%d_settings' % n, title='')
    texts('label_sim%d_settings' % n, text='SIM %d' % n, tooltip=document('Arial', '19px', TRAYS[n]))
    texts('label_operator_sim%d' % n, text='Operator:', tooltip=document(
        'Arial', '17px',
        'Профиль мобильного оператора содержит информацию для подключения к GPRS-сети: логин, пароль, APN.',
        'Выберите профиль из списка или создайте новый, нажав +'))
    # The operator-list code appends the profiles of opr.ini after this item.
    texts('comboBox_operator_sim%d' % n, items=['Without operator'])
    texts('label_roaming_sim%d' % n, text='Roaming', tooltip=document(
        'Arial', '17px',
        'Разрешить или запретить модему работать в роуминге,  т.\u00a0е. за пределами домашней сети.',
        'Расходы на передачу данных в роуминге возрастают'))
    texts('pushButton_roaming_sim%d' % n, text='')
    texts('label_pin_sim%d' % n, text='PIN-code:', tooltip=document(
        'Arial', '17px',
        'PIN-код SIM-карты.',
        'Оставьте поле пустым, если у SIM-карты нет PIN-кода',
        '',
        'ВНИМАНИЕ! PIN-код не сохраняется в файл с настройками'))
    if n == 1:
        texts('lineEdit_pin_sim1', mask='')
    texts('lineEdit_pin_sim%d' % n, text='', placeholder='No PIN-code')
    texts('label_not_change_pin%d' % n, text='Change PIN-code', tooltip=document(
        'Arial', '17px', *(WRITE_PIN + (('',) if n == 2 else ()))))
    texts('pushButton_not_change_pin%d' % n, text='')
    texts('pushButton_add_operator%d' % n, text='', tooltip='')
    texts('pushButton_edit_operator%d' % n, tooltip='')

NO_SWITCH_WHEN = ('• в настройке указано значение "0";',
                  '• активна настройка "Сменить SIM по GPIO";',
                  '• создано событие «Сменить SIM» (вкладка "События")')

texts('groupBox_sim_work_mode', title='')
texts('radioButton_main_sim1', text='')
texts('radioButton_main_sim2', text='')
texts('label_main_sim_return_interval', text='Main SIM card return interval, min', tooltip=document(
    'Arial', '17px',
    'Время работы с резервной SIM-карты. По истечении этого времени модем попытается установить '
    'GPRS-соединение с главной SIM-карты.',
    '',
    'Модем не будет переключаться на главную SIM-карту при стабильном подключении с резервной SIM-карты, если:',
    *NO_SWITCH_WHEN))
texts('label_sim_change_interval', text='SIM card change interval, min', tooltip=document(
    'Arial', '17px',
    'Когда модем не может зарегистрироваться в сети в течение 3 минут, он переключается на другую SIM-карту. '
    'Если регистрация неудачна с обеих SIM-карт, то модем будет переключаться между SIM-картами через '
    'указанный интервал.',
    '',
    'Модем не будет переключаться между SIM-картами при ошибке связи, если:',
    *NO_SWITCH_WHEN))
texts('label_change_sim_on_gpio', text='Change SIM on GPIO:', tooltip=document(
    'Arial', '17px',
    'При появлении высокого уровня на выбранном GPIO модем переключится на главную SIM-карту, при появлении '
    'низкого уровня - на резервную SIM-карту.',
    '',
    'Параметр неактивен, если настроена смена SIM-карт по расписанию (вкладка "События")'))
# The index is the value of at$sim_gpio=.
texts('comboBox_change_sim_on_gpio', items=['Off', 'GPIO1', 'GPIO2', 'GPIO3'])
texts('label_main_sim', text='Main SIM', tooltip=document('Arial', '18px', 'Выберите главную SIM-карту'))
texts('label_main_sim1', text='SIM 1', tooltip=document('Arial', '17px', 'Верхний SIM-лоток'))
texts('label_main_sim2', text='SIM 2', tooltip=span('13px', 'Нижний SIM-лоток'))
texts('label_sim1_settings_2', text='Work mode', tooltip=document(
    'Arial', '19px', 'Выбрать главную SIM-карту и настроить переключение модема между SIM-картами'))
texts('label_network_mode', text='Network mode:', tooltip=span(
    '10pt', 'Приоритетная для модема сотовая сеть. Функция доступна только для модемов OrvLo.A/B. ',
    'ВНИМАНИЕ! Для передачи данных по технологии CSD укажите любое значение, кроме 3G'))
# The index is the value of at$gsm_range=, so the two lists differ from item 1 on.
texts('comboBox_network_mode_4G', items=['2G preffered', '4G preffered', '2G', '4G', '3G'])
texts('comboBox_network_mode_3G', items=['2G preffered', '3G preffered', '2G', '3G'])
