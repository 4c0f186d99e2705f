// The base of the ways of sending a batch of mails (straight to an SMTP server, or through
// the server's own mail-sending service): callers reach a method only through
// IMethodeEnvoiEMail, and each way is a class derived from TMethodeEnvoiEMail.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/base/Exceptions.h"
#include "core/base/Guid.h"
#include "core/base/ObjetInterfacable.h"
#include "core/base/Progression.h"
#include "core/base/vocabulary/TextesPersonnes.h"
#include "core/serialisation/Resultat.h"

namespace qv {

class TCustomTraceur;

// An operation that the object's class leaves to its subclasses was called.
QV_DECLARER_EXCEPTION(EAbstractError, Exception);

// One mail ready for SMTP, as the mail sending prepares it.
struct TypeCourrierSmtp {
  std::string Identifiant;
  TypeNomEtAdresseEMail Expediteur;
  TypeDestinatairesEMail Destinataires;
  std::string Objet;
  bool AvecAttachement = false;
  std::string Donnees;
  std::string ComplementErreur;
};
using TypeCourriersSmtp = std::vector<TypeCourrierSmtp>;

// Local: never invoked remotely.
struct IMethodeEnvoiEMail : IInterface {
  QV_INTERFACE("{FFE91A49-CAE6-40B0-9B7D-AE6BBDB2EC1A}");
  virtual TRef<IResultat> EnvoyerCourriers(const TypeCourriersSmtp& ACourriers, bool APrioritaire) = 0;
  // Empty name and address when the method imposes no sender.
  virtual TypeNomEtAdresseEMail GetExpediteurImpose() = 0;
  virtual bool ParametresComplets() = 0;
  virtual void DemanderInterruption(const std::string& ARaison) = 0;
  // The method keeps a counted reference (nil allowed).
  virtual void SetProgression(TRef<IProgression> AProgression) = 0;
  // A plain reference: the caller keeps the trace alive for the sending (nil allowed).
  virtual void SetTraceur(TCustomTraceur* ATraceur) = 0;
  virtual void SetIdentifiantAppel(const TGUID& AIdentifiant) = 0;
};

// Every operation raises EAbstractError until a subclass gives it; the object frees itself
// with its last interface reference.
class TMethodeEnvoiEMail : public TAvecInterfaces<TObjetInterfacable, IMethodeEnvoiEMail> {
public:
  TRef<IResultat> EnvoyerCourriers(const TypeCourriersSmtp& ACourriers, bool APrioritaire) override;
  TypeNomEtAdresseEMail GetExpediteurImpose() override;
  bool ParametresComplets() override;
  void DemanderInterruption(const std::string& ARaison) override;
  void SetProgression(TRef<IProgression> AProgression) override;
  void SetTraceur(TCustomTraceur* ATraceur) override;
  void SetIdentifiantAppel(const TGUID& AIdentifiant) override;

protected:
  TMethodeEnvoiEMail() : TAvecInterfaces(true) {}
};

}  // namespace qv
