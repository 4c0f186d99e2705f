// The data-server records of the users base as the server runtime reads and changes them:
// one record per planning served on this site, found by the GUID its execution context
// carries. Until the users base keeps its data-server table, TServeursDonneesContexte holds
// the one record of the running context in memory.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/base/Guid.h"
#include "core/base/ObjetInterfacable.h"

namespace qv {

struct TypeParametresPublication {
  std::string AdresseIPEcoute;
  uint16_t PortTcpEcoute = 0;
  // The addresses of the host when the record was tied to it, separated by commas.
  std::string AdressesIPLocale;
  std::string NomMachineLocal;
};

struct TypeServeurDonnees {
  uint32_t Ident = 0;
  TGUID GUID;
  std::string NomSysteme;
  std::string NomPublie;
  std::string FichierBase;
  TypeParametresPublication ParametresPublication;
  int32_t Etat = 0;
};

struct IServeursDonneesUtilisateurs : IInterface {
  QV_INTERFACE("{0E4C7B5A-2F91-4D38-A6C3-91B8E5D27F40}");
  // 0 when no record has that GUID.
  virtual uint32_t NumeroServeurDonneesDeGUID(const TGUID& AGuid) = 0;
  // False when the number names no record.
  virtual bool LireServeurDonnees(uint32_t ANumero, TypeServeurDonnees& AServeur) = 0;
  // Each answers False when the change could not be made.
  virtual bool SupprimerAssociationPosteHote(uint32_t ANumero) = 0;
  virtual bool ModifierAdresseIpEcoute(uint32_t ANumero, const std::string& AAdresse) = 0;
  virtual void ModifierNomBaseAssociee(uint32_t ANumero, const std::string& ANomBase) = 0;
};

class TServeursDonneesContexte : public TAvecInterfaces<TObjetInterfacable, IServeursDonneesUtilisateurs> {
public:
  TServeursDonneesContexte() : TAvecInterfaces(true) {}
  // The record of a running context: "QvServer" as system and published name, the base
  // "<data folder>/Planning.qvb", listening on 127.0.0.1 at 21201.
  static TypeServeurDonnees EnregistrementParDefaut(const TGUID& AContexte, const std::string& ADossierDonnees);

  // Numbers follow from 1; the record's Ident is set.
  uint32_t Ajouter(TypeServeurDonnees AServeur);
  TypeServeurDonnees* Enregistrement(uint32_t ANumero);

  uint32_t NumeroServeurDonneesDeGUID(const TGUID& AGuid) override;
  bool LireServeurDonnees(uint32_t ANumero, TypeServeurDonnees& AServeur) override;
  bool SupprimerAssociationPosteHote(uint32_t ANumero) override;
  bool ModifierAdresseIpEcoute(uint32_t ANumero, const std::string& AAdresse) override;
  void ModifierNomBaseAssociee(uint32_t ANumero, const std::string& ANomBase) override;

private:
  std::vector<TypeServeurDonnees> FServeurs;
};

}  // namespace qv
