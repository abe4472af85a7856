# Texts of the phone book page: three column captions and the families of
# the 14 numbers and 14 groups. The group check boxes carry no text; a group
# is named only by its column button.

texts('groupBox_phone_numbers', title='')
texts('label_phone_no', text='Phone No', tooltip=document(
    'Arial', '17px',
    'Можно ввести мобильные и городские телефонные номера. ',
    'Городской номер необходимо указать с кодом страны и кодом города'))
texts('label_phone_no_names', text='Note', tooltip=document(
    'Arial', '17px',
    'Краткая запись о телефонном номере.',
    'Текст может содержать цифры, латинские и русские буквы в любом регистре, спецсимволы и пробелы. '
    'Ограничения по длине: макс. 30 символов'))
texts('label_phone_no_2', text='Groups of phone numbers', tooltip=document(
    'Arial', '17px', 'Добавить телефонный номер в группу/ы'))

for n in range(1, 15):
    texts('toolButton_number_row_group_%d' % n, text='', tooltip=document(
        'MS Shell Dlg 2', '8pt', 'Выбрать всё', span_size='13px'))
    texts('lineEdit_phone_number_name_%d' % n, placeholder='Enter note')
    # Number 1 gets no input mask; numbers 2 to 14 an empty one. None has a mask.
    if n != 1:
        texts('lineEdit_phone_number_%d' % n, mask='')
    texts('lineEdit_phone_number_%d' % n, text='', placeholder='Enter phone number')
    for group in range(1, 15):
        texts('checkBox_tel%d_group_%d' % (n, group), text='')
texts('lineEdit_phone_number_name_1', text='')
for group in range(1, 15):
    texts('toolButton_number_column_group_%d' % group, text=str(group))
