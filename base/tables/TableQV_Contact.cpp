#include "base/tables/TableQV_Contact.h"

#include "base/tables/TableQV_Civilite.h"
#include "base/tables/TableQV_CopieUtilisateur.h"
#include "base/tables/TableQV_FonctionDansEntreprise.h"
#include "base/tables/TableQV_Lieu.h"

QV_TABLE_QV_INSTANCE(qv::TypeContact)

namespace qv {

using T = TypeContact;

TXiContact_Base::TXiContact_Base(TXiCivilite* ACivilites, TXiCopieUtilisateur* ACopiesUtilisateur,
                                 TXiFonctionDansEntreprise* AFonctions, TXiLieu* ALieux)
    : FCivilites(ACivilites), FCopiesUtilisateur(ACopiesUtilisateur), FFonctions(AFonctions), FLieux(ALieux) {
  DeclarerIndex({IndexUnique<T>({"Nom", "Prenoms", "Email"}), IndexNonUnique<T>({"Identifiant"}),
                 IndexNonUnique<T>({"NumeroCivilite"}), IndexNonUnique<T>({"Proprietaire"}),
                 IndexNonUnique<T>({"NumeroFonction"}), IndexNonUnique<T>({"NumeroLieuNaissance"})});
  DeclarerReferences({ReferenceParNumero("NumeroCivilite", ACivilites, true),
                      ReferenceParNumero("Proprietaire", ACopiesUtilisateur, true),
                      ReferenceParNumero("NumeroFonction", AFonctions, true),
                      ReferenceParNumero("NumeroLieuNaissance", ALieux, true)});
}

void TXiContact::InitialiserArticle(T& ARecord) const {
  TXiContact_Base::InitialiserArticle(ARecord);
  ARecord.Proprietaire = CopieConnecteeOuAucune(CopiesUtilisateur());
}

}  // namespace qv
